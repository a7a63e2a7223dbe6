#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zvtest {

/// A regular expression (ECMAScript, as std::regex reads it) for picking parts out of what the
/// driver answers. The expression library lives in Patron.cpp alone: every test file that used
/// it directly made its whole build unit generate it again.
class Patron {
  public:
    /// One match: [0] the whole match, then each group in order ("" for a group that took no
    /// part in it).
    using Grupos = std::vector<std::string>;

    /// Throws std::regex_error (a std::runtime_error) for an expression it cannot read.
    explicit Patron(const std::string& _expresion);
    ~Patron();
    Patron(const Patron&) = delete;
    Patron& operator=(const Patron&) = delete;

    /// The first match anywhere in `_texto`, or nothing.
    std::optional<Grupos> Buscar(const std::string& _texto) const;

    /// Every match in `_texto`, left to right, none overlapping.
    std::vector<Grupos> BuscarTodas(const std::string& _texto) const;

  private:
    struct Expresion;
    std::unique_ptr<const Expresion> expresion_;
};

}  // namespace zvtest
