#include "apps/chat/ChatObject.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {}  // namespace zv
