#pragma once

#include <memory>
#include <string>

#include "engine/layout/DataRecords.h"
#include "engine/layout/LoadContext.h"

namespace zv {

/// Reads the data record a layout attribute names (`datos="data/recipes/pizza.xml"`) into
/// `_registro`. Faults of the file are reported with its own file and line; on a fault the record
/// is left as it was and false is given back.
template <eng::Record R>
bool LeerDatos(eng::LoadContext& _ctx, const std::string& _nombre, R& _registro) {
    auto texto = _ctx.readFile(_nombre);
    if (!texto) return false;
    R leido = _registro;
    eng::LayoutErrors errores =
        eng::readDataRecord(leido, *texto, std::string(eng::LayoutValues::trim(_nombre)));
    _ctx.addErrors(errores);
    if (!errores.empty()) return false;
    _registro = std::move(leido);
    return true;
}

/// The same for a file of several records.
template <eng::Record R>
bool LeerDatos(eng::LoadContext& _ctx, const std::string& _nombre, std::vector<R>& _registros) {
    auto texto = _ctx.readFile(_nombre);
    if (!texto) return false;
    std::vector<R> leidos;
    eng::LayoutErrors errores =
        eng::readDataRecords(leidos, *texto, std::string(eng::LayoutValues::trim(_nombre)));
    _ctx.addErrors(errores);
    if (!errores.empty()) return false;
    _registros = std::move(leidos);
    return true;
}

/// The picture a record names, found now so that a missing file is a fault of the layout that
/// uses the record; an empty name is no picture.
inline std::shared_ptr<eng::Picture> FotoDeDatos(eng::LoadContext& _ctx,
                                                 const std::string& _nombre) {
    return _nombre.empty() ? nullptr : _ctx.picture(_nombre);
}

}  // namespace zv
