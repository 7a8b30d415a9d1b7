package explore.testhost;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** A host app in miniature: it keeps the program's messages and calls its entries from its own threads. */
public final class TestHost {
  private static final List<String> received = Collections.synchronizedList(new ArrayList<>());

  public static void sendMessageToMobileApp(String message) {
    if (message.equals("refuse")) {
      throw new IllegalStateException("host refused the message");
    }
    received.add(message);
  }

  public static String received() {
    synchronized (received) {
      return String.join("|", received);
    }
  }

  static native void LoadData(String text);
  static native void LoadScene(String text);
  static native void Reset(String text);
  static native void Exit(String text);
  static native void stopDownload(String text);
  static native void DisplayNotification(String text);
  static native void UnloadVeskoInstance(String text);
  static native void ChangeSky(String text);

  /** Calls an entry by name from a new thread, as a host's bridge thread would, and waits for it. */
  public static void callFromThread(String entry, String text) throws Exception {
    Method method = TestHost.class.getDeclaredMethod(entry, String.class);
    Throwable[] failure = new Throwable[1];
    Thread thread = new Thread(() -> {
      try {
        method.invoke(null, text);
      } catch (Throwable e) {
        failure[0] = e;
      }
    });
    thread.start();
    thread.join();
    if (failure[0] != null) {
      throw new RuntimeException(failure[0]);
    }
  }
}
