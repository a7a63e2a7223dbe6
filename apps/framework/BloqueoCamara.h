#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The camera app's lock. The camera opens straight to its puzzle in this phone, so no layout
/// places this overlay; it keeps a key of its own that nothing else reads, and its answer is set by
/// whoever places it.
class BloqueoCamara : public eng::ComponentOf<BloqueoCamara, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoCamara";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;

    BloqueoCamara();

    /// The check button.
    void Login();

  protected:
    void PonerTextos() override;
};

}  // namespace zv
