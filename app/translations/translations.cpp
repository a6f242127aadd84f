// The translations are resources of this library; this file only gives the
// library something to compile.
namespace tvd {
int translationsVerfuegbar() { return 1; }
}  // namespace tvd
