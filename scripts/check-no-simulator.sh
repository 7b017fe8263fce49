#!/bin/bash
# check-no-simulator.sh DLL...: no deliverable names a simulated board; the
# simulators attach from the processes of the tests and the demo.
status=0
for dll in "$@"; do
  if strings -a "$dll" | grep -iE 'fx3sim|ezusbsim'; then
    echo "$(basename "$dll") names a simulator"; status=1
  fi
done
[ $status = 0 ] && echo "$# deliverables name no simulator"
exit $status
