// The format of the data files that the accessors read, fixed when the
// program is built: XML, or keyword text with KOB_KEYWORD_DATA.
#pragma once

#ifndef KOB_KEYWORD_DATA
#define KOB_KEYWORD_DATA 0
#endif

namespace kob::donnees_detail {

inline constexpr bool donnees_mots_cles = KOB_KEYWORD_DATA != 0;

}  // namespace kob::donnees_detail
