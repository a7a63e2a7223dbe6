#pragma once

namespace zv {

/// Settings: the store pages the game links to.
///
/// These are the only addresses the game opens. They live here, apart from the code that opens
/// them, so a release can point them at the real store pages by editing this one file. Until
/// then they name pages of our own on a store domain reserved for examples, which no browser
/// can reach by mistake.
struct EnlacesTienda {
    /// The game's own page in the Android store (the end screen's rate button).
    static constexpr const char* ANDROID = "https://tienda.zorvik.example/android/zorvik-2";
    /// The studio's page in the iOS store.
    static constexpr const char* IOS = "https://tienda.zorvik.example/ios/estudio-zorvik";
    /// The store page of the next game of the series (the home screen's promo icon).
    static constexpr const char* ZV3 = "https://tienda.zorvik.example/android/zorvik-3";

    EnlacesTienda() = delete;
};

}  // namespace zv
