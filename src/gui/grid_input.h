#pragma once

#include <Qt>

class QObject;

namespace zd {

// What the grid's press and drag filters ask of the grid they serve: which of its buttons an
// object is, whether a press drags, and where a press or a drop goes.
class GridInput {
  public:
    virtual ~GridInput() = default;
    // The on-screen index of a grid button; 0 for anything else.
    virtual int index_of(const QObject* button) const = 0;
    virtual bool drag_mode() const = 0;
    virtual void press(int index, Qt::MouseButton mouse_button) = 0;
    // Called once the drop has been answered.
    virtual void exchange(int source_index, int target_index) = 0;

  protected:
    GridInput() = default;
    GridInput(const GridInput&) = default;
    GridInput& operator=(const GridInput&) = default;
    GridInput(GridInput&&) = default;
    GridInput& operator=(GridInput&&) = default;
};

}  // namespace zd
