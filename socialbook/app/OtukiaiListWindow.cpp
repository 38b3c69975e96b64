#include "socialbook/app/OtukiaiListWindow.h"
