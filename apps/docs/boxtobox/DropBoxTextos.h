#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the BoxToBox app: the laser-finger lock's question and clues, the two locked boxes'
/// riddles, codes and clues (from the puzzle answers) and the boxes' captions. Its two locked
/// boxes save the keys below when the player opens them; the second one is also what the home
/// screen asks for before it opens the camera, maps and phone apps, which is why the shell reads
/// this table.
///
/// The key strings name data already saved on players' phones: never change them.
struct DropBoxTextos {
    /// The security question's answer, in lower case: the lock lower-cases what is typed.
    static constexpr const char* bloqueoKey = Respuestas::BOXTOBOX.es;
    static constexpr const char* documentoBloqueadoKey1 = "DROPBOX_BLOQUEADO1";
    static constexpr const char* documentoBloqueadoKey2 = "DROPBOX_BLOQUEADO2";

    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::BOXTOBOX_PISTA_1.es,
                                                             Respuestas::BOXTOBOX_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::BOXTOBOX_PISTA_2.es,
                                                             Respuestas::BOXTOBOX_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{
        Respuestas::BOXTOBOX_SOLUCION.es, Respuestas::BOXTOBOX_SOLUCION.en};
    static inline constexpr LocalizedText DOC_HTML_PISTA_1{Respuestas::BOXTOBOX_PRIVADO_PISTA_1.es,
                                                           Respuestas::BOXTOBOX_PRIVADO_PISTA_1.en};
    static inline constexpr LocalizedText DOC_HTML_PISTA_2{Respuestas::BOXTOBOX_PRIVADO_PISTA_2.es,
                                                           Respuestas::BOXTOBOX_PRIVADO_PISTA_2.en};
    // It points at the calculator, not at the amount: the sum itself is not the password.
    static inline constexpr LocalizedText DOC_HTML{
        "La contraseña te la dará la calculadora cuando hagas las cuentas de Daniel",
        "The calculator will give you the password once you've done Daniel's sums"};
    /// The private box's password: what the calculator reveals.
    static inline constexpr LocalizedText DOC_HTML_KEY{Respuestas::BOXTOBOX_PRIVADO.es,
                                                       Respuestas::BOXTOBOX_PRIVADO.en};
    static inline constexpr LocalizedText DOC_DIBUJOS{
        "Por favor, indica el código que te habrá proporcionado la persona que comparte el "
        "documento contigo",
        "Please, indicate the code that will have been given to you by the person who shares the "
        "document with you"};
    static inline constexpr LocalizedText DOC_DIBUJOS_KEY{Respuestas::BOXTOBOX_DISENO.es,
                                                          Respuestas::BOXTOBOX_DISENO.en};
    static inline constexpr LocalizedText DOC_DIBUJOS_PISTA_1{
        Respuestas::BOXTOBOX_DISENO_PISTA_1.es, Respuestas::BOXTOBOX_DISENO_PISTA_1.en};
    static inline constexpr LocalizedText NOTIFICACION_CAM{
        "Parece que tu cámara y la aplicación teléfono vuelven a funcionar",
        "It seems that the problem in the camera and phone app has been fixed"};
    static inline constexpr LocalizedText ACERTIJO{
        "Pregunta de seguridad: ¿cuál es tu canción favorita de «Dos moscas por el desierto»?",
        "Security question: what is your favourite song on “Two flies in the desert”?"};
    static inline constexpr LocalizedText HACER_CALCULOS{"Hacer los cálculos para Daniel",
                                                         "Do the math for Daniel"};
    static inline constexpr LocalizedText TICKET_TITULO{"Ticket compra", "Shopping receipt"};
    static inline constexpr LocalizedText TICKET_SUB{"Compartido con Daniel", "Shared with Daniel"};
    static inline constexpr LocalizedText HTML_SUB{"Privado", "Private"};
    static inline constexpr LocalizedText DISEÑO_TITULO{"Diseño", "Design"};
    static inline constexpr LocalizedText DISEÑO_SUB{"Compartido conmigo", "Shared with me"};
    static inline constexpr LocalizedText CHISTES_TITULO{"Chistes malos", "Bad jokes"};
    static inline constexpr LocalizedText MANTENER_UNOS_SEGS{"Mantener unos segundos",
                                                             "Hold for a few seconds"};

    /// Every text entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    DropBoxTextos() = delete;
};

}  // namespace zv
