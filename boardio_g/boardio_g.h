// C interface of Boardio3-G-64BIT: one header per command family.
#pragma once
#include "boardio_g_link.h"
#include "boardio_g_motion.h"
#include "boardio_g_print.h"
#include "boardio_g_heads.h"
#include "boardio_g_machine.h"
#include "boardio_g_panel.h"
#include "boardio_g_placeholders.h"
