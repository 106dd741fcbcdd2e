/*
 * Start stores the transform before calling setScale, which needs it to scale anything.
 */
#include "screens/Resolution.h"

#include "engine/Screen.h"

namespace hexaflip {

void Resolution::Start() {
    m_tranform = transform;
    setScale();
}

void Resolution::setScale() {
    baseRatio = BASE_WIDTH / BASE_HEIGHT * static_cast<float>(engine::Screen::height());
    percentScale = static_cast<float>(engine::Screen::width()) / baseRatio;
    // On 600 by 1200, baseRatio is 720 and percentScale about 0.83; from 1 up nothing is scaled.
    if (percentScale < 1 && m_tranform) {
        engine::Vector3 scale = m_tranform->localScale;
        m_tranform->localScale = {scale.x * percentScale, scale.y * percentScale, 1};
    }
}

}  // namespace hexaflip
