#pragma once

#include <memory>
#include <vector>

#include "apps/docs/internet/WebBase.h"

namespace eng {
class Image;
class Picture;
}  // namespace eng

namespace zv {

/// The airport's flight information: the departures and arrivals tables of the player's language,
/// each under its own heading. The tickets document's code is read from the cells of these tables,
/// and the cities are written in each language, so each language has its own pictures.
///
/// The fields ending in `_s` belong to the arrivals block (its tab says "LLEGADAS") and those
/// ending in `_l` to the departures block: the letters are not the initials of the Spanish words.
class InternetWeb3Controller : public eng::ComponentOf<InternetWeb3Controller, WebBase> {
  public:
    static constexpr const char* kTypeName = "InternetWeb3Controller";

    eng::Text* titulo_tab_tmp_l = nullptr;
    eng::Text* aeropuerto_tmp_l = nullptr;
    eng::Text* info_tmp_l = nullptr;
    eng::Text* titulo_tab_tmp_s = nullptr;
    eng::Text* aeropuerto_tmp_s = nullptr;
    eng::Text* info_tmp_s = nullptr;
    /// The arrivals and departures tables, one picture per language.
    std::vector<std::shared_ptr<eng::Picture>> imagenesLlegada;
    std::vector<std::shared_ptr<eng::Picture>> imagenesSalida;
    eng::Image* imagenLLegada = nullptr;
    eng::Image* imagenSalida = nullptr;

    /// First showing: the address, both blocks' headings and the tables of the player's language.
    void Start() override;
};

}  // namespace zv
