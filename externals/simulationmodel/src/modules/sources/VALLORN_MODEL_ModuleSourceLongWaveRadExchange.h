/*	Long-wave radiation exchange across a cavity (identifier
	"SourceLongWaveRadExchange", field condition type LongWaveRadiation).

	The two solid elements that face each other across an air cavity (linked
	by the model's set-up per direction) exchange radiation as two grey
	parallel surfaces: per direction
	q = C sigma (T_partner^4 - T^4) / w, C = 1 / (1/ea + 1/eb - 1),
	with the emission coefficients of the two faces (x: Right and Left, y:
	Bottom and Top, z: Front and Back) and w the element's width in that
	direction; an emission coefficient of 0 gives no exchange. An element with
	partners in several directions receives the sum of the exchanges.
*/
#ifndef VALLORN_MODEL_ModuleSourceLongWaveRadExchangeH
#define VALLORN_MODEL_ModuleSourceLongWaveRadExchangeH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Long-wave radiation exchange across a cavity (see file comment). */
class ModuleSourceLongWaveRadExchange : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceLongWaveRadExchange"; }
	const char * description() const override { return "Long wave radiation exchange in a cavity (KOR)"; }
	/*! LongWaveRadiationLoad (SOURCE, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! LongWaveRadiationLoad (SOURCE), Temperature (STATE). */
	void resolveQuantityIndices() override;
	/*! LongWaveRadiationLoad of one element; 0 without a long-wave field condition in force. */
	void updateSources(unsigned int element) override;

	/*! Exchange coefficient 1 / (1/ea + 1/eb - 1) of two grey surfaces; 0 when either is not positive. */
	static double exchangeCoefficient(double ea, double eb);

private:
	unsigned int	loadSlot = 0;
	unsigned int	temperatureSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceLongWaveRadExchangeH
