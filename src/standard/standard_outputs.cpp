/*
 * Copies the table into the match's picture, drawing it only while shown; tell does this before
 * its box opens.
 */
#include "standard/standard_outputs.h"

namespace holdem::standard {

void repaintPicture(const StandardTable& st, StandardOutputs out) {
  out.picture.state = st.table;
  if (out.picture.shown) out.view.redraw(out.picture.state);
}

void tell(const StandardTable& st, StandardOutputs out, std::string_view text,
          std::string_view caption) {
  repaintPicture(st, out);
  out.view.message(text, caption);
}

}  // namespace holdem::standard
