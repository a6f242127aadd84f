# bash completion for tvd-cli.
# The commands, each command's options and their values are read from the
# program's own usage (tvd-cli --help, tvd-cli COMMAND --help) at every
# completion, so that they are those of the tvd-cli that runs; it answers in
# milliseconds.

# The command list: the names of the lines "  name ..." under "Commands:".
_tvd_cli_befehle()
{
    "$1" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p'
}

# The lines of a command's usage that show calls: the call itself up to the
# first blank line, and the option lines of the shared blocks.
_tvd_cli_aufrufe()
{
    printf '%s\n' "$1" | sed -n '1,/^$/p; /^  --/p'
}

# What follows option $2 in the calls $1: a value's name (FILE, N, on|stealth, ...),
# or nothing for a switch.
_tvd_cli_wert()
{
    local wort
    wort=$(printf '%s\n' "$1" | grep -oE -- "(^|[[ ])$2 [^ ]+" | head -n 1)
    wort=${wort##* }
    wort=${wort%%]*}
    wort=${wort%%,*}
    [[ -n $wort && $wort != -* && $wort != '|' ]] && printf '%s\n' "$wort"
}

# Files for $1; with a pattern $2 only those matching it, and folders.
_tvd_cli_dateien()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    if [[ -n $2 ]]; then
        COMPREPLY=($(compgen -d -- "$1") $(compgen -f -X "!$2" -- "$1"))
    else
        COMPREPLY=($(compgen -f -- "$1"))
    fi
}

_tvd_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local prog=${COMP_WORDS[0]}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$(_tvd_cli_befehle "$prog") --help --version" -- "$cur"))
        return
    fi

    local befehl=${COMP_WORDS[1]} hilfe aufrufe
    hilfe=$("$prog" "$befehl" --help 2>/dev/null) || return
    aufrufe=$(_tvd_cli_aufrufe "$hilfe")

    # The value of an option.
    if [[ $prev == --* ]]; then
        local wert
        wert=$(_tvd_cli_wert "$aufrufe" "$prev")
        if [[ -n $wert ]]; then
            case $wert in
                *'|'*)
                    COMPREPLY=($(compgen -W "${wert//|/ }" -- "$cur")) ;;
                CODE)
                    # The codes the option's line lists: "DE, EN, CZ, ...".
                    local codes
                    codes=$(printf '%s\n' "$hilfe" | grep -E -- "^  $prev " | grep -oE '\b[A-Z]{2}\b' | awk '!schon[$0]++')
                    COMPREPLY=($(compgen -W "$codes" -- "$cur")) ;;
                FILE*) _tvd_cli_dateien "$cur" '*.[Tt][Vv][Dd]' ;;
                OUT* | DB) _tvd_cli_dateien "$cur" ;;
            esac
            return
        fi
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(printf '%s\n' "$hilfe" | grep -oE -- '--[a-z0-9][a-z0-9-]*' | sort -u) --help" -- "$cur"))
        return
    fi

    # A position: which one, counting the words before it that are neither
    # options nor their values.
    local i n=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        local w=${COMP_WORDS[i]}
        if [[ $w == --* ]]; then
            [[ -n $(_tvd_cli_wert "$aufrufe" "$w") ]] && ((i++))
        else
            ((n++))
        fi
    done
    # The positions of the call's first line: its words in capitals that are
    # neither an option's value nor FILTER.
    local -a woerter positionen=()
    read -ra woerter <<<"$(printf '%s\n' "$hilfe" | sed -n "1s/^Usage: tvd-cli $befehl //p")"
    local t s wert_folgt=
    for t in "${woerter[@]}"; do
        s=${t//[][]/}
        if [[ $s == -* ]]; then
            [[ $t != *']' ]] && wert_folgt=1
            continue
        fi
        if [[ -n $wert_folgt ]]; then
            wert_folgt=
            continue
        fi
        [[ $s == FILTER || $s == ARGS || $s == OPTIONS || $s == '|' ]] || positionen+=("$s")
    done
    case ${positionen[n]} in
        FILE*) _tvd_cli_dateien "$cur" '*.[Tt][Vv][Dd]' ;;
        OUT* | DB) _tvd_cli_dateien "$cur" ;;
        PORT) COMPREPLY=($(compgen -f -- "${cur:-/dev/tty}")) ;;
        ACTION)
            # The first word of every alternative of the call: init, add, list, ...
            local aktionen
            aktionen=$(printf '%s\n' "$aufrufe" | sed -n '2,/^$/p' | tr '|' '\n' | sed -n 's/^ *\([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p')
            COMPREPLY=($(compgen -W "$aktionen" -- "$cur")) ;;
    esac
}

complete -F _tvd_cli tvd-cli
