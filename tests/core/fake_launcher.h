#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports.h"

namespace zd::testing {

// Records what it was asked to open instead of starting anything.
class FakeLauncher final : public Launcher {
  public:
    bool viewer_present = true;
    std::vector<std::filesystem::path> opened_documents;
    std::vector<std::string> opened_urls;

    bool viewer_exists() override { return viewer_present; }
    void open_in_viewer(const std::filesystem::path& document) override {
        opened_documents.push_back(document);
    }
    void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
};

}  // namespace zd::testing
