#pragma once

namespace zv {

/// Texts of the BoxToBox app. Its two locked boxes save these keys when the player opens them;
/// the second one is also what the home screen asks for before it opens the camera, maps and
/// phone apps, which is why the shell reads this table.
///
/// The key strings name data already saved on players' phones: never change them.
struct DropBoxTextos {
    static constexpr const char* documentoBloqueadoKey1 = "DROPBOX_BLOQUEADO1";
    static constexpr const char* documentoBloqueadoKey2 = "DROPBOX_BLOQUEADO2";

    DropBoxTextos() = delete;
};

}  // namespace zv
