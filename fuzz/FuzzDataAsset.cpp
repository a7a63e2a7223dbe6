// A data-asset file of the private folder ("<name>_<i>.pso", UTF-8 XML of its record): whatever
// a damaged disk leaves there reads as a record or as a refusal, and a refused file leaves the
// record as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/XmlSerializer.h"

namespace {
struct Registro {
    static constexpr const char* xmlName = "Registro";
    int nivel = 5;
    std::string nombre = "altavoz";
    bool activo = true;
    std::vector<std::string> lista;
    static void describe(eng::RecordFields<Registro>& f) {
        f.field("nivel", &Registro::nivel);
        f.field("nombre", &Registro::nombre);
        f.field("activo", &Registro::activo);
        f.field("lista", &Registro::lista);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Registro r;
    const eng::XmlResult result = eng::loadXmlFromBuffer(
        r, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.pso");
    if (!result && (r.nivel != 5 || r.nombre != "altavoz" || !r.activo || !r.lista.empty()))
        std::abort();  // a refused file changed the record
    return 0;
}
