/*	A combo box of the countries of the world. */
#ifndef Wendle_ComboBoxCountriesH
#define Wendle_ComboBoxCountriesH

#include <QComboBox>

namespace Wendle {

/*! The English country names (from Qt's locale data), sorted, with the ISO 3166 two-letter
	code as item data. The user picks one or types (with completion); a typed text that names
	no country gives an empty countryName().
*/
class ComboBoxCountries : public QComboBox {
	Q_OBJECT
public:
	explicit ComboBoxCountries(QWidget * parent = nullptr);

	/*! The chosen country's name; empty when the text names none. */
	QString countryName() const;
	/*! The chosen country's two-letter code; empty when none. */
	QString countryCode() const;
	/*! Shows the country with that name or two-letter code (case-insensitive); false and an
		empty field when there is none.
	*/
	bool setCountry(const QString & nameOrCode);

signals:
	/*! The user chose a country or finished typing. */
	void editingFinished();
};

} // namespace Wendle

#endif // Wendle_ComboBoxCountriesH
