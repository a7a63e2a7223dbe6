#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/XmlSerializer.h"

namespace eng {

/// A data asset of a scene: a plain record that can be written to and read from a file as UTF-8
/// XML of its own type. Holders (a persistence component) only need these two operations.
class DataAsset : public Component {
  public:
    /// Writes the record to `path` (atomically). A failure is reported, never thrown.
    virtual XmlResult saveTo(const std::string& path) const = 0;
    /// Reads the record from `path`; on a missing or malformed file the record stays as it was.
    virtual XmlResult loadFrom(const std::string& path) = 0;
};

/// A data asset holding one record of type R (R describes its fields for the serializer).
template <class Derived, Record R>
class DataAssetOf : public ComponentOf<Derived, DataAsset> {
  public:
    R record;

    XmlResult saveTo(const std::string& path) const override { return saveXml(record, path); }
    XmlResult loadFrom(const std::string& path) override { return loadXml(record, path); }
};

}  // namespace eng
