/*	Counting allocation functions for test programs that check that a computation allocates
	no memory: every replaceable global allocation function (single object and array,
	throwing and nothrow, with and without an alignment) counts its allocations in
	VallornTest::allocationCount() and takes the memory from malloc or aligned_alloc; every
	deallocation function (also the sized, nothrow and aligned ones) gives it back with free.

	The set must be complete: a form left out stays the run-time library's (or, under
	AddressSanitizer, the sanitizer's), and a block of that allocator freed by one of the
	replacements here, or the other way round, is a mismatch (the library's nothrow new used
	by std::stable_sort, freed by the sized delete, for instance).

	The replacements are definitions: include this header in exactly one source file of a
	test program.
*/
#ifndef VallornAllocationCounterH
#define VallornAllocationCounterH

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace VallornTest {

/*! Allocations made by the global allocation functions since the program started (all threads). */
inline std::atomic<long> & allocationCount() {
	static std::atomic<long> count(0);
	return count;
}

namespace AllocationDetail {

/*! A block of at least one byte, aligned for any object when alignment is 0; nullptr when
	there is no memory.
*/
inline void * allocate(std::size_t size, std::size_t alignment) noexcept {
	if (size == 0)
		size = 1;
	void * p = nullptr;
	if (alignment <= alignof(std::max_align_t))
		p = std::malloc(size);
	else if (size <= static_cast<std::size_t>(-1) - alignment)
		p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment); // a multiple of the alignment
	if (p != nullptr)
		++allocationCount();
	return p;
}

/*! As allocate(), calling the new handler while there is no memory and throwing
	std::bad_alloc when there is none.
*/
inline void * allocateOrThrow(std::size_t size, std::size_t alignment) {
	for (;;) {
		if (void * p = allocate(size, alignment))
			return p;
		std::new_handler handler = std::get_new_handler();
		if (handler == nullptr)
			throw std::bad_alloc();
		handler();
	}
}

/*! As allocateOrThrow(), nullptr in place of the exception. */
inline void * allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
	try {
		return allocateOrThrow(size, alignment);
	}
	catch (...) {
		return nullptr;
	}
}

} // namespace AllocationDetail

} // namespace VallornTest

// the replacements pair malloc and free themselves
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void * operator new(std::size_t size) {
	return VallornTest::AllocationDetail::allocateOrThrow(size, 0);
}
void * operator new[](std::size_t size) {
	return VallornTest::AllocationDetail::allocateOrThrow(size, 0);
}
void * operator new(std::size_t size, const std::nothrow_t &) noexcept {
	return VallornTest::AllocationDetail::allocateOrNull(size, 0);
}
void * operator new[](std::size_t size, const std::nothrow_t &) noexcept {
	return VallornTest::AllocationDetail::allocateOrNull(size, 0);
}
void * operator new(std::size_t size, std::align_val_t alignment) {
	return VallornTest::AllocationDetail::allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void * operator new[](std::size_t size, std::align_val_t alignment) {
	return VallornTest::AllocationDetail::allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void * operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
	return VallornTest::AllocationDetail::allocateOrNull(size, static_cast<std::size_t>(alignment));
}
void * operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
	return VallornTest::AllocationDetail::allocateOrNull(size, static_cast<std::size_t>(alignment));
}

void operator delete(void * p) noexcept { std::free(p); }
void operator delete[](void * p) noexcept { std::free(p); }
void operator delete(void * p, std::size_t) noexcept { std::free(p); }
void operator delete[](void * p, std::size_t) noexcept { std::free(p); }
void operator delete(void * p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void * p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete(void * p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void * p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void * p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void * p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void * p, std::align_val_t, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void * p, std::align_val_t, const std::nothrow_t &) noexcept { std::free(p); }

#pragma GCC diagnostic pop

#endif // VallornAllocationCounterH
