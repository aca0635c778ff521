#pragma once

#include "core/ports.h"

class QWidget;

namespace zd {

// Message boxes of the four kinds, each with its own title and icon.
class QtPrompter final : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }

    MessageButton ask(MessageKind kind, std::string_view text,
                      const std::vector<MessageButton>& buttons) override;

  private:
    QWidget* parent_;
};

}  // namespace zd
