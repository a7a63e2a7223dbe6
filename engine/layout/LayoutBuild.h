#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LoadContext.h"
#include "engine/layout/ObjectAttributes.h"
#include "engine/layout/SourceLines.h"

namespace eng {

class ComponentType;

/// One load of a layout and its includes: the files being read (to refuse circles), the faults
/// found, and the context handed to the property setters.
class LayoutBuild {
  public:
    LayoutBuild(const ComponentRegistry& registry, const LayoutLoader::FileSource& source);

    /// Loads `name`, from `text` when given, else from the source.
    LayoutResult run(const std::string& name, const std::string* text);

  private:
    // A file's name, text and lines: kept until the load ends, since the places of what is
    // resolved at the end (references, bindings) point into them.
    struct Source {
        std::string name;
        std::string text;
        std::unique_ptr<SourceLines> lines;
    };
    // One file being read: its source, and its parsed document while it is read.
    struct File {
        Source& source;
        pugi::xml_document doc;
        const std::string& name() const { return source.name; }
        const SourceLines& lines() const { return *source.lines; }
    };

    std::unique_ptr<Object> readFile(const std::string& name, const std::string* text);
    std::unique_ptr<Object> readObject(File& file, pugi::xml_node element, bool isRoot);
    void readChildren(File& file, pugi::xml_node element, Object& object);
    std::unique_ptr<Object> readInclude(File& file, pugi::xml_node element);
    void readComponent(File& file, pugi::xml_node element, const ComponentType& type,
                       Object& object);
    std::vector<ObjectAttributes::Written> objectAttributes(File& file, pugi::xml_node element,
                                                            const char* extra,
                                                            const char* extra2 = nullptr);
    // Hides a part that has faults and marks it with them.
    static void markFaulty(Object& part, const LayoutErrors& faults);
    void at(File& file, pugi::xml_node node);
    void atAttribute(File& file, pugi::xml_node node, const char* attribute);
    void atNthAttribute(File& file, pugi::xml_node node, int index);
    int lineOf(File& file, pugi::xml_node node) const;

    const ComponentRegistry& registry_;
    const LayoutLoader::FileSource& source_;
    LayoutErrors errors_;
    LoadContext ctx_;
    std::vector<std::string> stack_;  // files being read, outermost first
    std::vector<std::unique_ptr<Source>> sources_;
    struct Part {
        int id;
        Object* root;
    };
    std::vector<Part> parts_;  // isolated includes
};

}  // namespace eng
