#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The browser's types: the app, its three pages and the news page's filler.
void RegistrarComponentesInternet(eng::ComponentRegistry& _registro);

}  // namespace zv
