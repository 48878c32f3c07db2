/*	The first failure within a parallel region of the model's evaluation, shared by the
	threads of its team.

	A thread that fails keeps its exception (the first one kept stays) and raises the flag; the
	other threads read the flag to skip the rest of their work, and still pass every barrier of
	the region. The flag is written and read by several threads at once, hence an atomic; the
	kept exception is read after the region only, whose end orders it after every write.
*/
#ifndef VALLORN_MODEL_TeamFailureH
#define VALLORN_MODEL_TeamFailureH

#include <atomic>
#include <exception>

namespace VALLORN_MODEL {

/*! The first failure of a parallel region (see file comment). */
class TeamFailure {
public:
	/*! True once a thread has failed. A hint for skipping work: a thread that reads false may
		still see a failure raised at the same moment.
	*/
	bool failed() const { return m_failed.load(std::memory_order_relaxed); }
	/*! Raises the flag without an exception (a failure reported after the region). */
	void raise() { m_failed.store(true, std::memory_order_relaxed); }
	/*! Keeps the exception e when none is kept yet, and raises the flag. */
	void keep(std::exception_ptr e) {
		#pragma omp critical(VALLORN_MODEL_TeamFailure)
		{
			if (!m_error)
				m_error = e;
		}
		raise();
	}
	/*! The exception kept first, null when none; read after the region. */
	const std::exception_ptr & error() const { return m_error; }

private:
	std::exception_ptr	m_error;
	std::atomic<bool>	m_failed{false};
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_TeamFailureH
