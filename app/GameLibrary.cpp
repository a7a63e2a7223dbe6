// Anchors the game library so it always has at least one translation unit while screens are
// added one by one.
namespace zv {
int gameLibraryAnchor() {
    return 0;
}
}  // namespace zv
