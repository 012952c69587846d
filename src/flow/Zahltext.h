#pragma once
// Numbers as scene files and the prompts hold them: written so that reading
// them back gives the same double, and rounded to a field's decimals as a
// number, giving the double its decimal text would read as.

#include <QString>

namespace lk {

// The shortest text that reads back as exactly wert.
QString Zahltext(double wert);

// wert rounded to stellen decimals: exactly the double that reading its text
// with stellen decimals gives, as the dialogue's number texts are written
// (correctly rounded, an exact tie away from zero); zero is +0, as a text
// without a minus sign reads.
double AufStellen(double wert, int stellen);

} // namespace lk
