# shellcheck shell=bash
# Sourced first by the scripts that people and CI run. In a bare environment
# (env -i) bash has a default PATH but does not export it, so cmake cannot
# find its own modules ("Could not find CMAKE_ROOT"); HOME is unset too.
export PATH
if [ -z "${HOME:-}" ]; then
    HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
    export HOME
fi
