# bash completion for sextaro-cli: its commands, each command's options, the
# words an option takes (formats, methods, papers, ...) and the files it reads
# or writes. Installed as share/bash-completion/completions/sextaro-cli.

_sextaro_cli_options() {
  case $1 in
    table) echo "--lat --dec --names --paper --format -o --output --help" ;;
    reduce) echo "--method --lat --lon --dec --gha --ho --z-correction --csv --format -o --output --help" ;;
    identify) echo "--lat --alt --az --zn --format -o --output --help" ;;
    almanac) echo "--bodies --times --dut1 --delta-t --day --paper --format -o --output --help" ;;
    examples) echo "--check --format -o --output --help" ;;
    fix) echo "--format -o --output --at --long-run --method --no-dr --solve-bias --plot --each --plot-runs --time-from-lunar --dr --gpsd --gps-timeout --gps-log --nmea --udp --help" ;;
    plan) echo "--dr --gpsd --gps-timeout --gps-log --date --course --speed --twilight --format -o --output --plot --help" ;;
    lunar) echo "--body --limb --distance --time --dr --moon-hs --body-hs --height-of-eye-m --index-error --temperature --pressure --format -o --output --help" ;;
    check) echo "--example --format -o --output --help" ;;
    gps-check) echo "--gpsd --gps-timeout --gps-log --format -o --output --at --long-run --confidence --plot --watch --help" ;;
    help) echo "--help" ;;
  esac
}

# The words an option of a command takes: FILE for a file name, ANY for a
# value typed freely (an angle, a time, a number), nothing for a flag or a
# word that is not an option.
_sextaro_cli_values() {
  case $1:$2 in
    table:--format | almanac:--format) echo "text csv json pdf" ;;
    reduce:--format | examples:--format) echo "text csv json" ;;
    identify:--format | plan:--format | lunar:--format | gps-check:--format) echo "text json" ;;
    fix:--format) echo "text json gpx geojson kml" ;;
    fix:--dr) echo "gpsd" ;;
    check:--format) echo "text json toml" ;;
    check:--example) echo "1 2 3 4 5 6 7 8 9 10 11 12" ;;
    reduce:--method) echo "d dt dtl" ;;
    fix:--method) echo "direct ho214" ;;
    *:--names) echo "same contrary both" ;;
    *:--paper) echo "a4 letter" ;;
    *:--z-correction) echo "on off" ;;
    *:--twilight) echo "morning evening both" ;;
    *:--limb) echo "near far" ;;
    *:-o | *:--output | *:--plot | *:--plot-runs | *:--csv | *:--times | *:--gps-log) echo "FILE" ;;
    *:--lat | *:--lon | *:--dec | *:--gha | *:--ho | *:--alt | *:--az | *:--zn) echo "ANY" ;;
    *:--dut1 | *:--delta-t | *:--day | *:--at | *:--dr | *:--date | *:--course | *:--speed) echo "ANY" ;;
    *:--body | *:--distance | *:--time | *:--moon-hs | *:--body-hs | *:--height-of-eye-m) echo "ANY" ;;
    *:--index-error | *:--temperature | *:--pressure) echo "ANY" ;;
    *:--gpsd | *:--gps-timeout | *:--udp | *:--confidence) echo "ANY" ;;
  esac
}

_sextaro_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local commands="table reduce identify almanac examples fix plan lunar check gps-check help"
  local command="" i
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      -*) ;;
      *)
        command=${COMP_WORDS[i]}
        break
        ;;
    esac
  done
  COMPREPLY=()

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
    else
      mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
    fi
    return
  fi

  # The value of the option before the cursor.
  local values
  values=$(_sextaro_cli_values "$command" "$prev")
  case $values in
    "") ;;
    ANY) return ;;
    FILE)
      case $prev in
        --plot | --plot-runs) _sextaro_cli_files "$cur" '*.@(pdf|svg|png)' ;;
        --csv) _sextaro_cli_files "$cur" '*.csv' ;;
        --gps-log) _sextaro_cli_files "$cur" '*.@(nmea|log|txt|gpx)' ;;
        *) _sextaro_cli_files "$cur" '*' ;;
      esac
      return
      ;;
    *)
      mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
      return
      ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_sextaro_cli_options "$command")" -- "$cur")
    return
  fi
  case $command in
    fix | check | gps-check) _sextaro_cli_files "$cur" '*.toml' ;;
    examples) mapfile -t COMPREPLY < <(compgen -W "$(echo {1..12})" -- "$cur") ;;
    help) mapfile -t COMPREPLY < <(compgen -W "${commands% help}" -- "$cur") ;;
  esac
}

# The files that start with $1 and match the pattern $2, and the folders.
_sextaro_cli_files() {
  local IFS=$'\n' name
  local -a found=()
  compopt -o filenames 2>/dev/null
  for name in $(compgen -f -- "$1"); do
    # shellcheck disable=SC2053
    if [[ -d $name || $name == $2 ]]; then found+=("$name"); fi
  done
  COMPREPLY=("${found[@]}")
}

complete -F _sextaro_cli sextaro-cli
