// C interface of Boardio3-64BIT: one header per command family.
#pragma once
#include "boardio_link.h"
#include "boardio_motion.h"
#include "boardio_print.h"
#include "boardio_config.h"
#include "boardio_placeholders.h"
#include "md5.h"
#include "boardio_panel.h"
#include "boardio_machine.h"
#include "boardio_heads.h"
