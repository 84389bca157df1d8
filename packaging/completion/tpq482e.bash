# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of tpq482e, tpq482e-cli and tpq482e-radiosim. The commands
# and options come from the programs' own --help, so they never fall behind
# the programs; after --port the COM names that `tpq482e-cli ports` lists.
# Installed once per program name in the bash-completion folder.

# Reads the options of a --help text (the output of "$@"): the lines that
# start with blanks and a dash, "-h, --help", "-p, --port PORT" and
# "--opt VALUE" alike. Sets _tpq482e_options (every spelling) and
# _tpq482e_valued (each spelling of an option -> VALUE).
_tpq482e_read_options() {
    local line
    _tpq482e_options=()
    declare -gA _tpq482e_valued=()
    _tpq482e_valued=()
    local pattern='^[[:space:]]+(-[[:alnum:]-]+)(,[[:space:]]+(--[[:alnum:]-]+))?( ([^[:space:]]+))?'
    while IFS= read -r line; do
        [[ $line =~ $pattern ]] || continue
        _tpq482e_options+=("${BASH_REMATCH[1]}")
        [[ -n ${BASH_REMATCH[3]} ]] && _tpq482e_options+=("${BASH_REMATCH[3]}")
        if [[ -n ${BASH_REMATCH[5]} ]]; then
            _tpq482e_valued[${BASH_REMATCH[1]}]=${BASH_REMATCH[5]}
            [[ -n ${BASH_REMATCH[3]} ]] && _tpq482e_valued[${BASH_REMATCH[3]}]=${BASH_REMATCH[5]}
        fi
    done < <("$@" 2>/dev/null)
}

# Completes the value of the option before the word being completed; false
# when that word is no option with a value.
_tpq482e_complete_value() {
    local program=$1 prev=$2 cur=$3
    [[ -n ${_tpq482e_valued[$prev]+set} ]] || return 1
    local value=${_tpq482e_valued[$prev]}
    if [[ $value == PORT ]]; then
        local ports
        ports=$("$program" ports 2>/dev/null | while read -r com _; do echo "$com"; done)
        mapfile -t COMPREPLY < <(compgen -W "$ports" -- "$cur")
    elif [[ $value == *'|'* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${value//|/ }" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
    return 0
}

# Options when the word begins with a dash (and no "--" came before it), else files.
_tpq482e_complete_word() {
    local cur=$1 word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == -- ]] && { mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return; }
    done
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${_tpq482e_options[*]}" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

# tpq482e-cli COMMAND [options]: the commands first, then the command's options.
_tpq482e_cli() {
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        local commands line pattern='^  ([a-z][a-z-]*)  '
        commands=$("$program" --help 2>/dev/null | while IFS= read -r line; do
            [[ $line =~ $pattern ]] && echo "${BASH_REMATCH[1]}"
        done)
        mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
        return
    fi
    _tpq482e_read_options "$program" "${COMP_WORDS[1]}" --help
    _tpq482e_complete_value "$program" "$prev" "$cur" || _tpq482e_complete_word "$cur"
}

# tpq482e and tpq482e-radiosim: their options, and files.
_tpq482e_program() {
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    _tpq482e_read_options "$program" --help
    _tpq482e_complete_value "$program" "$prev" "$cur" || _tpq482e_complete_word "$cur"
}

complete -o filenames -F _tpq482e_cli tpq482e-cli
complete -o filenames -F _tpq482e_program tpq482e tpq482e-radiosim
