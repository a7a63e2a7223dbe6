#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/GameRun.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

/// A phone of its own for each test: a fresh data folder that carries the progress from one
/// launch of the game to the next, and what a test needs to look into it.
class PhoneFixture : public ::testing::Test {
  protected:
    /// Opens the phone from a launch: waits for the phone to load, holds both pads, lets go.
    static const char* const kAbrir;
    /// From the home screen: the settings app, the brightness code 0382, the data switch, and
    /// back home.
    static const char* const kDatosMoviles;

    /// From a launch with the maps unlocked: opens the phone, switches mobile data on, opens
    /// the chat app and reads its final notice.
    static std::string FaseFinal();

    /// Saved progress as a launch would leave it (before any launch, or between launches).
    void Guardar(const std::map<std::string, int>& _enteros,
                 const std::map<std::string, std::string>& _textos = {});
    /// The intro already seen and the language chosen: the phone starts at its lock screen.
    void YaPresentado(int _lang = 0);
    GameRun Jugar(const std::string& _script, const std::string& _lang = "");
    /// Like Jugar, and the launch must end well: no driver fault, exit status 0.
    GameRun JugarSinFallos(const std::string& _script, const std::string& _lang = "");

    /// One integer of the chat history (a COUNT, a MAX ...).
    int Consulta(const std::string& _sql) const;
    /// Runs a statement on the chat history between launches.
    void Ejecutar(const std::string& _sql) const;

    /// The chats of the list in the order shown, from a `dump #Rows` answer.
    static std::vector<std::string> OrdenLista(const GameRun& _run, size_t _desde = 0);
    /// The texts of the bubbles of a `dump #Column` answer, in order.
    static std::vector<std::string> Burbujas(const GameRun& _run, size_t _desde = 0);
    /// The same with the side of each bubble: "<" received from the contact, ">" sent by the
    /// player, "-" a date, then the text ("<Sí, al fondo...").
    static std::vector<std::string> BurbujasConLado(const GameRun& _run, size_t _desde = 0);
    /// True when a list's last-message label (as `text` prints it) shows the start of the
    /// bubble text `_burbuja` (as BurbujasConLado gives it, without its side): the whole
    /// text, or its cut start followed by "...".
    static bool EtiquetaDe(const std::string& _etiqueta, const std::string& _burbuja);
    /// The line of the `_n`-th (from 0) `dump #Column` answer of a run, or the end.
    static size_t Volcado(const GameRun& _run, int _n);

    /// More options of the game for every launch of the test ("--simulate-gyro").
    std::string opciones_;
    eng::testing::TempFolder tmp_;
    std::string datos_ = tmp_.file("phone");
};

}  // namespace zvtest
