/*	Range checks of the parameters of a condition, held in an array indexed by the
	enumeration values of a keyword list category.
*/
#ifndef VALLORN_KeywordParameterChecksH
#define VALLORN_KeywordParameterChecksH

namespace KOR {
class Parameter;
}

namespace VALLORN {

/*! Range checks of the entries of a keyword-indexed parameter array.
	Each check requires the parameter to be given under the keyword of its index in the category,
	convertible into the unit of the limit and within the limit; the errors are those of
	KOR::Parameter::checkIfValueIsUpperBound() / checkIfValueIsLowerBound(), unchanged.
	The array and the category text must outlive the checks object.
*/
class KeywordParameterChecks {
public:
	/*! \param paras Array indexed by the enumeration values of category (not owned). */
	KeywordParameterChecks(const KOR::Parameter * paras, const char * category) :
		m_paras(paras), m_category(category)
	{}

	/*! Value of paras[p] >= limit (in unit). */
	void atLeast(int p, double limit, const char * unit) const;
	/*! Value of paras[p] <= limit (in unit). */
	void atMost(int p, double limit, const char * unit) const;
	/*! Value of paras[p] > limit (in unit). */
	void above(int p, double limit, const char * unit) const;
	/*! 0 <= value of paras[p] <= 1 (in unit); the lower limit is checked first. */
	void between0And1(int p, const char * unit) const;

private:
	const KOR::Parameter *	m_paras;
	const char *			m_category;
};

} // namespace VALLORN

#endif // VALLORN_KeywordParameterChecksH
