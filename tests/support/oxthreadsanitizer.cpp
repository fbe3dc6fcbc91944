// Compiled into every test program of a build with the thread sanitizer.
//
// The renderer stand-in shares its scene set-up out through TBB, whose
// scheduler (libtbb) comes from the system uninstrumented: the checker sees
// neither a task being handed to another worker nor the join at the end of a
// parallel loop, so every access made in a TBB task looks unordered with the
// accesses before and after the loop, down to the scheduler's own task
// records. Its reports are left out where a stack runs through libtbb, which
// only TBB's task dispatch puts there; races among the render thread, the
// bucket threads and the GUI thread are still reported. The ray tracer's
// library (libembree) builds its hierarchies in those tasks too and is
// uninstrumented as well: the checker sees only the memory calls it makes,
// without its synchronisation, so those calls are not checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libtbb.so\n"
           "called_from_lib:libembree3.so\n";
}
