#include "apps/chat/WitzappItem.h"

#include "engine/core/Object.h"
#include "engine/render/Picture.h"

namespace zv {}  // namespace zv
