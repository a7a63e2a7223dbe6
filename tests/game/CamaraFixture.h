// A phone that has shown its intro, with the Private box open (so the shell lets the camera app
// open) and a camera that is the test clips' 720p video, a simulated gyroscope beside it.
#pragma once

#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"
#include "tests/media/TestClips.h"

namespace zvtest {

class CamaraFixture : public PhoneFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(TestClips::get().ok());
        YaPresentado();
        Guardar({{"DROPBOX_BLOQUEADO2", 1}});
        opciones_ = "--simulate-gyro --camera " + TestClips::get().camera720p();
    }
};

}  // namespace zvtest
