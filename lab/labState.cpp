/*
 * Defines two global 16-bit values, both zero at program start.
 */
#include "labState.h"

namespace lab {

uint16_t saved_screen_w = 0;
uint16_t saved_screen_h = 0;

} // namespace lab
