#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace eng {
class ComponentRegistry;
class Engine;
}  // namespace eng

namespace zv {

/// Script commands that ask about what the platform was told to do, beside the driver's own:
///
///     sounds          every sound played since the start or the last `sounds clear`,
///                     one line each: "oneshot sounds/plop.ogg"; then "end"
///     sounds clear    forgets them
///     urls            every link opened, one per line; then "end"
///     scene           the index of the scene shown now
///     waitscene N     runs frames until scene N is shown (the background load has finished)
///     call SEL.Op(A)  calls an operation of a component of the object SEL, as a button bound
///                     to it in a layout would: "call #Movil.LanzarMensajeBateriaBaja"
///
/// Lines that are not these go to the driver.
class GameCommands {
  public:
    GameCommands(eng::Engine& engine, const eng::ComponentRegistry& registry,
                 std::function<bool()> frame, std::ostream& out);

    /// Runs the line if it is one of these commands; false when it is not.
    bool handles(std::string_view line);
    int failures() const { return failures_; }

  private:
    void fail(std::string_view message);
    void waitScene(std::string_view argument);
    void call(std::string_view argument);

    eng::Engine& engine_;
    const eng::ComponentRegistry& registry_;
    std::function<bool()> frame_;
    std::ostream& out_;
    int failures_ = 0;
};

}  // namespace zv
