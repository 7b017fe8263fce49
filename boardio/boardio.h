// C interface of Boardio3-64BIT: one header per command family.
#pragma once
#include "boardio_link.h"
#include "boardio_motion.h"
#include "boardio_modbus.h"
#include "boardio_stations.h"
#include "boardio_ink_supply.h"
#include "boardio_heaters.h"
#include "boardio_plc.h"
