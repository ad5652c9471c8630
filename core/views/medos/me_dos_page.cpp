#include "views/medos/me_dos_page.h"

namespace tovrika::views::medos {

nlohmann::json meDosPageJson(scoring::ScoringCache&, const plan::Plan&, const MeDosPageArgs&) {
  return nullptr;
}

}  // namespace tovrika::views::medos
