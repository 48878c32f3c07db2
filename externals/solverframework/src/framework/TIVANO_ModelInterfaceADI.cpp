/*	Default of the optional operation of the ADI model extension. */
#include "TIVANO_ModelInterfaceADI.h"

namespace TIVANO {

const unsigned int * ModelInterfaceADI::elementOrderZ() {
	return nullptr;
}

} // namespace TIVANO
