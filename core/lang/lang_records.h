#pragma once

// Every language record, their key tables and the language codes.
#include "core/lang/album_lang.h"
#include "core/lang/hub_lang.h"
#include "core/lang/lang_key.h"
#include "core/lang/language_codes.h"
#include "core/lang/notice_lang.h"
#include "core/lang/play_lang.h"
