#include "apps/docs/calculator/ComponentesCalculadora.h"

#include "apps/docs/calculator/CalculadoraChar.h"
#include "apps/docs/calculator/CalculadoraController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesCalculadora(eng::ComponentRegistry& _registro) {
    using C = CalculadoraController;
    // The expression and the blink count are the calculator's own: a layout places the display
    // and the keys, and each key says what it types.
    _registro.add<C>()
        .inherit("App")
        .field("display", &C::display)
        .field("ceroDisplay", &C::ceroDisplay)
        .operation("NumberOnClick", &C::NumberOnClick)
        .operation("OperationOnClick", &C::OperationOnClick);
    _registro.add<CalculadoraChar>().field("caracter", &CalculadoraChar::caracter);
}

}  // namespace zv
