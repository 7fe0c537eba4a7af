# shellcheck shell=bash
# Sourced by .ci/run: names its stages and prints, when the run ends (after a
# failure too), each stage's wall time, so that the slowest is seen at once.
#
#   stage NAME            ends the stage before it and starts NAME
#   stage_note NAME SECS  adds a line for work timed elsewhere (in the
#                         background), shown in the table but not in the total
#   stage_report STATUS   prints the table; a non-zero STATUS marks the stage
#                         that was running as failed (call it from the EXIT
#                         trap with the script's exit status)

_stage_names=()
_stage_seconds=()
_stage_current=""
_stage_started=0
_stage_run_started=$SECONDS
_stage_notes=()

_stage_close() {
    [ -n "$_stage_current" ] || return 0
    _stage_names+=("$_stage_current")
    _stage_seconds+=($((SECONDS - _stage_started)))
    _stage_current=""
}

stage() {
    _stage_close
    _stage_current=$1
    _stage_started=$SECONDS
    printf '\n===== %s (at %s)\n' "$1" "$(_stage_clock $((SECONDS - _stage_run_started)))"
}

stage_note() {
    _stage_notes+=("$(printf '%-44s %8s' "$1" "$(_stage_clock "$2")")")
}

_stage_clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

stage_report() {
    local status=$1 failed=${_stage_current:-} i
    _stage_close
    printf '\n===== stages (wall time, m:ss)\n'
    for i in "${!_stage_names[@]}"; do
        printf '%-44s %8s%s\n' "${_stage_names[$i]}" "$(_stage_clock "${_stage_seconds[$i]}")" \
            "$([ "$status" -ne 0 ] && [ "${_stage_names[$i]}" = "$failed" ] && echo '  FAILED')"
    done
    for i in "${_stage_notes[@]}"; do printf '%s\n' "$i"; done
    printf '%-44s %8s\n' "total" "$(_stage_clock $((SECONDS - _stage_run_started)))"
}
