#include "pictureResources.h"
