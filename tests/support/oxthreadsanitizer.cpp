// Compiled into every test program of a build with the thread sanitizer:
// what it is told to leave out, all of it ordering made by system libraries
// built without the sanitizer, whose synchronisation it cannot see.
//
// - TBB: the renderer stand-in shares its scene set-up out through TBB's
//   scheduler (libtbb). The checker sees neither a task being handed to
//   another worker nor the join at the end of a parallel loop, so every
//   access in a TBB task looks unordered with those before and after the
//   loop, down to the scheduler's own task records. Left out where a stack
//   runs through libtbb, which only TBB's task dispatch puts there.
// - The ray tracer's library (libembree) builds its hierarchies in the scene
//   set-up, on those workers: its memory calls are not checked, nor what the
//   set-up (DlScene::prepare) does, whose work runs in TBB and libembree.
// - Qt: an event posted from another thread reaches the GUI thread through
//   Qt's own mutex, which the checker does not see, so the event's delivery
//   and deletion look unordered with its making: left out where the posted
//   events are delivered, and where the event's own type or progress record
//   is read (the delivery's frames are not always on the stack). Likewise a
//   finished QThread's wait condition, woken and destroyed under that mutex,
//   and the queue's own storage, grown by the posting thread (left out where
//   the access pairs with the allocation of a Qt container's storage).
// Races among the render thread, the bucket threads and the GUI thread in
// code of our own are still reported.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libtbb.so\n"
           "called_from_lib:libembree3.so\n"
           "race:DlScene::prepare\n"
           "race:QCoreApplicationPrivate::sendPostedEvents\n"
           "race_top:QEvent::type\n"
           "race_top:OxProgressEvent::\n"
           "race:QWaitCondition::\n"
           "race:QArrayData::allocate\n";
}
