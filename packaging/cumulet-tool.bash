# bash completion for cumulet-tool: its commands, each command's options, the values of
# --dates, --mode and --period, and file or folder names where a command takes one.

_cumulet_tool() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}

    local commands="init export import import-table stats report find on-this-day summary backup backups restore help"

    # The command is the first word after the tool's own options.
    local i command=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --journal) ((i++)) ;;
        -*) ;;
        *)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    case $prev in
    --journal)
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    --dates)
        mapfile -t COMPREPLY < <(compgen -W "system dmy mdy ymd" -- "$cur")
        return
        ;;
    --mode)
        mapfile -t COMPREPLY < <(compgen -W "temp type" -- "$cur")
        return
        ;;
    --period)
        mapfile -t COMPREPLY < <(compgen -W "day week month" -- "$cur")
        return
        ;;
    --csv)
        if [ "$command" != summary ]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
        fi
        ;;
    --pdf)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --decimal)
        mapfile -t COMPREPLY < <(compgen -W ". ," -- "$cur")
        return
        ;;
    --from-unit)
        mapfile -t COMPREPLY < <(compgen -W "C F" -- "$cur")
        return
        ;;
    --existing)
        mapfile -t COMPREPLY < <(compgen -W "replace keep fill" -- "$cur")
        return
        ;;
    --from | --to | --date | --year | --types | --type | --below | --above | --morning | --day | --evening | --note)
        # A date, a year, a weather type or a temperature: nothing to offer.
        COMPREPLY=()
        return
        ;;
    esac

    local options
    case $command in
    "") options="--journal --help --version" ;;
    init | backup | backups) options="--help" ;;
    export) options="--csv --help" ;;
    import) options="--csv --dates --help" ;;
    import-table) options="--date --morning --day --evening --type --note --types --dates --decimal --from-unit --existing --help" ;;
    stats) options="--from --to --mode --period --types --help" ;;
    report) options="--from --to --pdf --help" ;;
    find) options="--type --below --above --from --to --help" ;;
    on-this-day) options="--date --help" ;;
    summary) options="--year --csv --help" ;;
    restore) options="--help" ;;
    help) options="" ;;
    *) return ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    case $command in
    "") mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur") ;;
    help)
        if [ "$prev" = help ]; then
            mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        fi
        ;;
    export | import | import-table | restore)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        ;;
    *) COMPREPLY=() ;;
    esac
}
complete -o filenames -F _cumulet_tool cumulet-tool
