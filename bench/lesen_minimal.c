/* The yardstick for tvd-cli stats: reads a .TVD file into memory and counts
   its 5-byte records, touching every byte, and prints the count. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    FILE *f = fopen(argv[1], "rb");
    if (!f) {
        perror(argv[1]);
        return 1;
    }
    size_t groesse = 0, platz = 1 << 20;
    unsigned char *daten = malloc(platz);
    size_t n;
    while (daten && (n = fread(daten + groesse, 1, platz - groesse, f)) > 0) {
        groesse += n;
        if (groesse == platz)
            daten = realloc(daten, platz *= 2);
    }
    fclose(f);
    if (!daten)
        return 1;
    unsigned long saetze = 0, summe = 0;
    for (size_t i = 0; i + 5 <= groesse; i += 5) {
        summe += daten[i] + daten[i + 1] + daten[i + 2] + daten[i + 3] + daten[i + 4];
        ++saetze;
    }
    free(daten);
    printf("count\t%lu\t%lu\n", saetze, summe);
    return 0;
}
