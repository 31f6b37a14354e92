#pragma once

// Arms the once-per-launch cloud-save check of the online controller before "GameOver" shows: set
// canCheckCloud unless the check is armed or done already. A controller without the two flags has no
// check to arm.
template <class Controller>
void ArmCloudSaveCheck() {
  if constexpr (requires {
                  Controller::canCheckCloud = true;
                  Controller::hasCheckCloud = true;
                }) {
    if (!Controller::canCheckCloud && !Controller::hasCheckCloud) Controller::canCheckCloud = true;
  }
}
