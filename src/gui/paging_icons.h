#pragma once

#include <QIcon>

namespace zd {

enum class PagingDirection { First, Previous, Next, Last };

// Arrow pictures of the paging buttons, drawn for the enabled and the disabled state.
QIcon paging_icon(PagingDirection direction);

}  // namespace zd
