#pragma once

#include <map>
#include <string>
#include <vector>

namespace zvtest {

/// Reading the screen as a player does: what follows a mark in a text, the lines a picture's
/// alt text carries, the parts of a `dump` answer, and the few ways of working out an answer
/// that more than one test of the chain repeats (the tasks' colours, the calculator's keys, the
/// camera's screens).

/// What follows `_marca` in `_texto` ("Escribe: fallas" gives "fallas"); "" without the mark.
std::string Tras(const std::string& _texto, const std::string& _marca);

/// The lines of the alt text of a `dump` line ("" when it has none).
std::vector<std::string> LineasAlt(const std::string& _dump);

/// The digits of a text, in order ("sun 2, clouds 7" gives "27").
std::string Digitos(const std::string& _texto);

/// A text in lower case (ASCII letters; the rest as it is).
std::string Minusculas(std::string _texto);

/// The lines of a text as the driver's `text` prints it, split at its "\n" marks.
std::vector<std::string> Renglones(const std::string& _texto);

/// The pieces of `_texto` between the marks `_separador` ("a, b" by ", " gives a and b).
std::vector<std::string> Partir(const std::string& _texto, const std::string& _separador);

/// From a driver script: tap a field, type `_texto`, tap `_boton`.
std::string Escribir(const std::string& _campo, const std::string& _texto,
                     const std::string& _boton);

/// The texts of the objects named `_nombre` in the lines of a dump answer.
std::vector<std::string> Textos(const std::vector<std::string>& _lineas,
                                const std::string& _nombre);

/// The first text after `_marca` in any of `_burbujas` (a chat's bubbles), or "".
std::string EnBurbujas(const std::vector<std::string>& _burbujas, const std::string& _marca);

/// True when every word of the shorter name is in the longer one, in any capitals ("Billetes"
/// and "Comprar billetes"), as a player matches a picture's label with a task.
bool Parecidos(const std::string& _a, const std::string& _b);

/// For each of `_tareas` (the captions of a list, in order), the picture label that names it:
/// the same words first, else the one `Parecidos` finds, each label used once. The index into
/// `_etiquetas`, or -1 for a task no label names.
std::vector<int> Emparejar(const std::vector<std::string>& _tareas,
                           const std::vector<std::string>& _etiquetas);

/// The notes' tasks coloured as the documents' "things to do" picture draws them: for each task
/// caption of `_tareas`, how many taps take it from its first sign to the one its icon shows in
/// `_cosas` (the picture's alt lines, "Comprar: rojo ▲"), with `_ciclo` the signs a tap steps
/// through from the first. -1 for a task the picture does not name or whose sign the cycle lacks.
std::vector<int> ToquesTareas(const std::vector<std::string>& _ciclo,
                              const std::vector<std::string>& _tareas,
                              const std::vector<std::string>& _cosas);

/// The task rows of the notes' task list, in its order, and the path of one of them.
extern const std::vector<std::string> kFilasTareas;
std::string FilaTarea(const std::string& _fila);
/// A script that, with the task list open, prints the signs a tap steps the first task through
/// (four lines, back to where it started) and then every task's caption (one line each).
std::string LeerTareas();
/// A script that taps each task of the list `_toques[i]` times (from ToquesTareas).
std::string TocarTareas(const std::vector<int>& _toques);

/// The amounts a receipt's alt text marks (the lines holding `_marca`, each ending in its
/// amount), joined with "+" in the receipt's order.
std::string SumaMarcada(const std::vector<std::string>& _recibo, const std::string& _marca);

/// The rigged calculator's keys from its instructions' alt lines ("la tecla 0 escribe 9", with
/// `_verbo` " escribe "): what each key types, as typed character -> key label.
std::map<std::string, std::string> TeclasDe(const std::vector<std::string>& _instrucciones,
                                            const std::string& _verbo);

/// A script that types `_texto` on the calculator's keys (`_teclaDe` from TeclasDe), or "" when
/// a character has no key.
std::string Teclear(const std::string& _texto, const std::map<std::string, std::string>& _teclaDe);

/// Steps of the chain that more than one test plays: driver script pieces from the home screen
/// back to it, each printing what the player reads there.
/// The notes open with `_clave`; `_comida` added to the shopping list prints its reveal (one
/// line); then the task list prints what LeerTareas prints.
std::string PasoNotas(const std::string& _clave, const std::string& _comida);
/// The tasks tapped to their colours (`_toques` from ToquesTareas) print the list's reveal.
std::string PasoTareas(const std::vector<int>& _toques);
/// The documents' tickets take `_codigo` and open: their boarding pass's dump line.
std::string PasoBilletes(const std::string& _codigo);
/// BoxToBox: the scan fails (`_aceptar` taps its notice away), `_cancion` answers the security
/// question, the design box takes `_carpeta` and dumps its drawings, and the receipt's picture
/// is dumped (the last line).
std::string PasoBoxToBox(const std::string& _aceptar, const std::string& _cancion,
                         const std::string& _carpeta);
/// The calculator: the keys `_pulsar` (from Teclear), its display at once and once it has
/// blinked (two lines).
std::string PasoCalculadora(const std::string& _pulsar);

/// Where the camera puzzle's virtual screens stand, from its data: where a player turns to.
struct PantallaVirtual {
    std::string id;
    float yaw, pitch;
};
std::vector<PantallaVirtual> PantallasCamara();

/// The digits of a run that looked at each of the camera's screens in turn (`look` then
/// `dump #Vista` per screen): per screen, its digit in view and its special filter's badge.
struct VistaPantalla {
    std::vector<std::string> cifras, orden, tachado;
};
std::vector<VistaPantalla> VistasCamara(const std::vector<std::string>& _lineas, size_t _pantallas);

}  // namespace zvtest
