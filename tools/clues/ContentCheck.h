#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/chatdb/Diagnostics.h"
#include "tools/chatdb/XmlSource.h"
#include "tools/clues/AnswerBook.h"
#include "tools/clues/SvgTemplate.h"

namespace zv::clues {

/// A picture that carries an answer: its SVG, filled from a template, and the alt text (one line
/// per thing a player reads from it) that the game keeps beside the PNG.
struct ClueImage {
    std::string path;  // under the built content folder: images/clues/<app>/<name>.png
    std::string svg;
    std::vector<std::string> alt;
};

/// A clip made of still scenes joined by short cross-fades.
struct ClueVideo {
    struct Scene {
        std::string svg;
        double seconds = 1;
    };
    std::string path;  // under the built content folder: video/<name>.webm
    std::vector<Scene> scenes;
    double fade = 0.3;
    std::vector<std::string> alt;
};

/// What a check reads and where it puts what it makes.
class CheckContext {
  public:
    CheckContext(const AnswerBook& answers, zv::chatdb::Diagnostics& diagnostics,
                 std::filesystem::path content)
        : answers_(answers), diagnostics_(diagnostics), content_(std::move(content)) {}

    const AnswerBook& answers() const { return answers_; }
    zv::chatdb::Diagnostics& diagnostics() { return diagnostics_; }
    /// The content folder of the sources (content/).
    const std::filesystem::path& content() const { return content_; }

    /// Reads content/<relative> as XML; false (and the reason recorded) when it cannot.
    bool loadXml(const std::string& relative, zv::chatdb::XmlSource& source);
    bool loadTemplate(const std::string& relative, SvgTemplate& svg);
    /// The answer `id` in `lang`, asked for by `source` at `line`.
    const std::string* answer(const std::string& id, Lang lang, const std::filesystem::path& source,
                              int line) {
        return answers_.value(id, lang, diagnostics_, source, line);
    }
    void error(const std::filesystem::path& file, int line, std::string message) {
        diagnostics_.error(file, line, std::move(message));
    }

    void add(ClueImage image) { images_.push_back(std::move(image)); }
    void add(ClueVideo video) { videos_.push_back(std::move(video)); }
    const std::vector<ClueImage>& images() const { return images_; }
    const std::vector<ClueVideo>& videos() const { return videos_; }

  private:
    const AnswerBook& answers_;
    zv::chatdb::Diagnostics& diagnostics_;
    std::filesystem::path content_;
    std::vector<ClueImage> images_;
    std::vector<ClueVideo> videos_;
};

/// One check of content that must agree with answers.xml. A check reads its app's data file,
/// records every disagreement at its file and line, and may add the pictures it fills.
class ContentCheck {
  public:
    virtual ~ContentCheck() = default;
    virtual std::string name() const = 0;
    virtual void run(CheckContext& context) = 0;
};

}  // namespace zv::clues
