#pragma once

// The widgets that most screens handle.

#include "engine/ui/Canvas.h"
#include "engine/ui/View.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
